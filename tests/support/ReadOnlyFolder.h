#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// Makes a folder unwritable for the lifetime of the object, so that tests can watch a save
// fail. Permissions are enough for an ordinary user; for the super-user (CI runs as root),
// whom permissions do not bind, the folder also gets the immutable attribute (chattr, from
// e2fsprogs). active() is false where neither works: a test then fails with Refused.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path) {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (!writable())
            return;
        m_immutable = QProcess::execute("chattr", {"+i", m_path}) == 0;
    }
    ~ReadOnlyFolder() {
        if (m_immutable)
            QProcess::execute("chattr", {"-i", m_path});
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool active() const { return !writable(); }
    static constexpr const char* Refused =
        "the folder could not be made unwritable: neither permissions nor chattr +i worked";

private:
    bool writable() const {
        QFile probe(QDir(m_path).filePath(".write-probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }

    QString m_path;
    bool m_immutable = false;
};
