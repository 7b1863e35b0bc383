#include "base/Base64OutputStream.h"

#include "base/Exception.h"

#include <algorithm>
#include <utility>

namespace {

constexpr unsigned char kPadding = '=';

} // namespace

Base64::OutputStream::OutputStream(::OutputStream& target, bool encode)
{
    attach(target, encode);
}

Base64::OutputStream::~OutputStream()
{
    try {
        flush();
    } catch (const Exception&) {
        // A destructor cannot report it; a writer that must know calls close() first.
    }
}

void Base64::OutputStream::attach(::OutputStream& target, bool encode)
{
    m_target = &target;
    m_encode = encode;
    m_pending = 0;
}

void Base64::OutputStream::detach()
{
    m_target = nullptr;
    m_pending = 0;
}

void Base64::OutputStream::write(unsigned char byte)
{
    if (m_encode)
        writeEncoding(byte);
    else
        writeDecoding(byte);
}

void Base64::OutputStream::write(const unsigned char* data, int length)
{
    for (int i = 0; i < length; ++i)
        write(data[i]);
}

void Base64::OutputStream::flush()
{
    if (m_encode)
        flushEncoding();
    else
        flushDecoding();
}

void Base64::OutputStream::writeEncoding(unsigned char byte)
{
    if (m_pending == kByteGroup)
        flushEncoding();
    m_byteGroup[static_cast<std::size_t>(m_pending++)] = byte;
}

void Base64::OutputStream::writeDecoding(unsigned char character)
{
    if (m_pending == kTextGroup)
        flushDecoding();
    m_textGroup[static_cast<std::size_t>(m_pending++)] = character;
}

void Base64::OutputStream::flushEncoding()
{
    const int pending = std::exchange(m_pending, 0);
    if (pending == 0 || m_target == nullptr)
        return;
    encode3to4(m_byteGroup.data(), pending, m_textGroup.data());
    m_target->write(m_textGroup.data(), kTextGroup);
}

void Base64::OutputStream::flushDecoding()
{
    const int pending = std::exchange(m_pending, 0);
    if (pending == 0 || m_target == nullptr)
        return;
    std::fill(m_textGroup.begin() + pending, m_textGroup.end(), kPadding);
    const int count = decode4to3(m_textGroup.data(), m_byteGroup.data());
    m_target->write(m_byteGroup.data(), count);
}
