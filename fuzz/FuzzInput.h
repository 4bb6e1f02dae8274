#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Cuts a fuzzer's input into texts: each call takes the bytes up to the next NUL (or the rest),
// read as 8-bit text like every file the program reads.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    QString nextText()
    {
        const qsizetype end = m_bytes.indexOf('\0', m_position);
        const qsizetype stop = end < 0 ? m_bytes.size() : end;
        const QString text = QString::fromLatin1(m_bytes.mid(m_position, stop - m_position));
        m_position = end < 0 ? m_bytes.size() : end + 1;
        return text;
    }

    QString rest()
    {
        const QString text = QString::fromLatin1(m_bytes.mid(m_position));
        m_position = m_bytes.size();
        return text;
    }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

// Stops the run with a message when a property of the code under test does not hold.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "check failed: %s at %s:%d\n", #condition, __FILE__, __LINE__);                            \
            abort();                                                                                                   \
        }                                                                                                              \
    } while (false)
