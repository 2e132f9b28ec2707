#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// Buffered writes straight to a file descriptor: large squares are printed as
// a stream of megabyte blocks, not one iostream call per number.
class Output
{
public:
    explicit Output(int fileDescriptor);
    ~Output();

    // Room for at least `bytes` more characters; flushes when needed.
    char *reserve(std::size_t bytes)
    {
        if (std::size_t(m_end - m_position) < bytes)
            flush();
        return m_position;
    }
    void commit(char *end) { m_position = end; }
    void write(std::string_view text);
    void flush(); // throws std::system_error when the write fails

private:
    static constexpr std::size_t capacity = std::size_t(1) << 20;
    int m_fileDescriptor;
    std::unique_ptr<char[]> m_buffer;
    char *m_position;
    char *m_end;
};
