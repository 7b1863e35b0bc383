#pragma once

#include <QByteArray>
#include <QIODevice>

namespace test {

/// A sequential device that holds only the bytes handed to it so far, as a socket holds what has arrived.
class ArrivingBytes : public QIODevice {
public:
    ArrivingBytes();

    /// Makes `bytes` readable after those that are already waiting.
    void arrive(const QByteArray& bytes);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maximum) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_waiting;
};

} // namespace test
