#pragma once

#include <QString>
#include <exception>
#include <string>

// A numbered error with a description: the program's own usage errors (5, 387) and the
// failures of the platform layers (database, files). Raised, never returned as a status text.
class NumberedError : public std::exception {
public:
    NumberedError(int number, QString description)
        : m_number(number), m_description(std::move(description)),
          m_what(m_description.toStdString()) {}

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int m_number;
    QString m_description;
    std::string m_what;
};
