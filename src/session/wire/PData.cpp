#include "session/wire/PData.h"

#include <cstring>

namespace session::communicator::channel {

PData::PData(unsigned char command)
{
    m_bytes.append(command);
}

PData::PData(const unsigned char* bytes, int length)
{
    m_bytes.append(bytes, length);
}

PData::PData(const PData* other)
{
    if (other != nullptr)
        m_bytes = other->m_bytes;
}

void PData::append(const String& text)
{
    appendText(text.data(), text.length());
}

void PData::append(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    appendText(bytes.constData(), static_cast<int>(bytes.size()));
}

void PData::append(const char* text)
{
    appendText(text, text != nullptr ? static_cast<int>(std::strlen(text)) : 0);
}

void PData::appendText(const char* text, int length)
{
    m_bytes.append(reinterpret_cast<const unsigned char*>(text), length);
    m_bytes.append(0);
}

} // namespace session::communicator::channel
