#include "output.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <unistd.h>

Output::Output(int fileDescriptor)
    : m_fileDescriptor(fileDescriptor)
    , m_buffer(new char[capacity])
    , m_position(m_buffer.get())
    , m_end(m_buffer.get() + capacity)
{
}

Output::~Output() = default;

void Output::write(std::string_view text)
{
    while (!text.empty()) {
        char *position = reserve(1);
        const std::size_t chunk = std::min(text.size(), std::size_t(m_end - position));
        std::memcpy(position, text.data(), chunk);
        commit(position + chunk);
        text.remove_prefix(chunk);
    }
}

void Output::flush()
{
    const char *data = m_buffer.get();
    while (data < m_position) {
        const ssize_t written = ::write(m_fileDescriptor, data, std::size_t(m_position - data));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "cannot write the square");
        }
        data += written;
    }
    m_position = m_buffer.get();
}
