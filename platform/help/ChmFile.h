#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

struct chmFile;

// Read-only access to a compiled HTML help file through chmlib. Paths inside the file are
// compared without regard to letter case, as the format's own viewers do.
class ChmFile {
public:
    ChmFile();
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // Opens the file and checks that its system record and every page in it can be read.
    // On failure returns false; errorString() then says what is wrong, naming the file.
    bool open(const QString& fileName);
    QString fileName() const { return name; }
    QString errorString() const { return error; }

    // The whole content of a file inside the help ("/welcome.htm", "images/a.png", with or
    // without the leading slash); nothing when it is absent or cannot be read.
    std::optional<QByteArray> read(const QString& path) const;
    bool contains(const QString& path) const;
    // A page or style sheet as text: UTF-8 or, failing that, a single-byte Western code page.
    std::optional<QString> readText(const QString& path) const;

    // Facts from the system record, as paths with a leading slash (empty when not named).
    QString contentsFile() const { return contents; }
    QString indexFile() const { return index; }
    QString defaultTopic() const { return topic; }
    QString title() const { return helpTitle; }

private:
    struct Closer {
        void operator()(chmFile* handle) const;
    };

    bool fail(const QString& why);
    bool readSystemRecord();
    bool checkPages();
    std::optional<QByteArray> readStored(const QByteArray& storedPath) const;
    static QString key(const QString& path);

    std::unique_ptr<chmFile, Closer> handle;
    QHash<QString, QByteArray> storedPaths; // normalised lower-case path -> path as stored
    QString name, error, contents, index, topic, helpTitle;
};
