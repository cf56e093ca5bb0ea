#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

// Owns the stand-in windows of a test and hands them out in creation order, as the
// registry of open simulation windows does.
class WindowList {
public:
    QWidget* keep(std::unique_ptr<QWidget> window) {
        m_windows.push_back(std::move(window));
        return m_windows.back().get();
    }

    QList<QWidget*> list() const {
        QList<QWidget*> result;
        for (const auto& window : m_windows)
            result.append(window.get());
        return result;
    }

    int count() const { return static_cast<int>(m_windows.size()); }

private:
    std::vector<std::unique_ptr<QWidget>> m_windows;
};
