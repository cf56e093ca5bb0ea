#pragma once

#include <QImage>
#include <QWidget>

// The image area of the print preview: shows a page picture as large as the area allows,
// keeping its proportions, centred on a grey ground.
class PreviewPageArea : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPageArea(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    QImage picture() const;
    // Where the picture is drawn, in the area's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
