// SPDX-License-Identifier: MIT
#include "wideread.h"

#include <array>
#include <bit>

// Windows' compilers do not keep the stack aligned for 64-byte vectors.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
#define QUORB_WIDE_READ 1
#include <immintrin.h>
#define WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,popcnt,lzcnt,bmi")))
#if !defined(__clang__)
// GCC 12's AVX-512 intrinsics start from deliberately undefined vectors, and
// then warn that they may be used uninitialized.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#endif

namespace wideRead {

#if defined(QUORB_WIDE_READ)
namespace {

template <typename Byte>
constexpr std::array<std::uint8_t, 64> table(Byte byte)
{
    std::array<std::uint8_t, 64> bytes{};
    for (int i = 0; i < 64; ++i)
        bytes[std::size_t(i)] = std::uint8_t(byte(i));
    return bytes;
}

// Every byte a plain row holds is below 64: one lookup tells them apart.
constexpr std::uint8_t digit = 1, separator = 2, newline = 4;
alignas(64) constexpr auto kindOfByte = table([](int byte) -> std::uint8_t {
    if (byte >= '0' && byte <= '9')
        return digit;
    if (byte == ' ' || byte == '\t' || byte == ',' || byte == ';' || byte == '\r')
        return separator;
    return byte == '\n' ? newline : 0;
});
// A number is found by where its digits start and where its terminator is,
// counted from the start of the block before: one begun there is read from
// the two blocks together. The lanes of a vector take eight numbers of up to
// eight digits, or four of up to sixteen, each ending with the lane.
alignas(64) constexpr auto placeInBlock = table([](int i) { return 64 + i; });
alignas(64) constexpr auto laneOfByte = table([](int i) { return i / 8; });
alignas(64) constexpr auto lastEightBytes = table([](int i) { return i % 8 - 8; });
alignas(64) constexpr auto wideLaneOfByte = table([](int i) { return i / 16; });
alignas(64) constexpr auto lastSixteenBytes = table([](int i) { return i % 16 - 16; });
alignas(64) constexpr auto shiftedUp = table([](int i) { return i == 0 ? 0 : i - 1; });

WIDE_TARGET __m512i load(const std::array<std::uint8_t, 64> &bytes)
{
    return _mm512_load_si512(bytes.data());
}

// The digits of each lane, '0' or what comes before the number as zeros, as
// the lane's value: pairs, then fours, then eights.
WIDE_TARGET __m512i fours(__m512i digits)
{
    return _mm512_madd_epi16(_mm512_maddubs_epi16(digits, _mm512_set1_epi16(0x010A)), _mm512_set1_epi32(0x00010064));
}
WIDE_TARGET __m512i eightDigitValues(__m512i digits)
{
    const __m512i four = fours(digits);
    return _mm512_add_epi64(_mm512_mul_epu32(four, _mm512_set1_epi64(10000)), _mm512_srli_epi64(four, 32));
}
WIDE_TARGET __m512i sixteenDigitValues(__m512i digits)
{
    const __m512i four = fours(digits);
    const __m512i eight = _mm512_madd_epi16(_mm512_packus_epi32(four, four), _mm512_set1_epi32(0x00012710));
    const __m512i values = _mm512_add_epi64(_mm512_mul_epu32(eight, _mm512_set1_epi64(100000000)),
                                            _mm512_srli_epi64(eight, 32));
    return _mm512_maskz_compress_epi64(0x55, values); // each 16 bytes' value is in their first eight
}

WIDE_TARGET Stop readBlocks(const char *begin, const char *end, Batch &batch)
{
    const __m512i zero = _mm512_set1_epi8('0');
    batch.numberCount = 0;
    batch.lineCount = 0;
    __m512i previous = _mm512_setzero_si512();
    std::uint64_t inNumber = 0; // the block before ended inside a number
    int pendingStart = 0;       // where that number started, from the current block's start (negative)
    const char *block = begin;
    const auto token = [&] { return inNumber ? block + pendingStart : block; };
    for (; end - block >= std::ptrdiff_t(blockBytes); block += blockBytes) {
        // A block adds at most 32 numbers and 64 line ends.
        if (batch.numberCount + 32 > Batch::capacity || batch.lineCount + 64 > Batch::capacity)
            break;
        // A number of more than sixteen digits is the careful reader's.
        if (inNumber && pendingStart < -16)
            return {token(), block + blockBytes};
        const __m512i bytes = _mm512_loadu_si512(block);
        const __m512i kinds = _mm512_maskz_permutexvar_epi8(_mm512_cmplt_epu8_mask(bytes, _mm512_set1_epi8(64)),
                                                            bytes, load(kindOfByte));
        const std::uint64_t digits = _mm512_test_epi8_mask(kinds, _mm512_set1_epi8(digit));
        const std::uint64_t separators = _mm512_test_epi8_mask(kinds, _mm512_set1_epi8(separator));
        const std::uint64_t newlines = _mm512_test_epi8_mask(kinds, _mm512_set1_epi8(newline));
        if (~(digits | separators | newlines))
            return {token(), block + blockBytes};
        const std::uint64_t afterDigit = digits << 1 | inNumber;
        const std::uint64_t terminators = (separators | newlines) & afterDigit;
        const std::uint64_t starts = digits & ~afterDigit;
        const int count = std::popcount(terminators);
        const __m512i ends = _mm512_maskz_compress_epi8(terminators, load(placeInBlock));
        __m512i beginnings = _mm512_maskz_compress_epi8(starts, load(placeInBlock));
        if (inNumber)
            beginnings = _mm512_mask_blend_epi8(1, _mm512_permutexvar_epi8(load(shiftedUp), beginnings),
                                                _mm512_set1_epi8(char(64 + pendingStart)));
        const __mmask64 numbers = count == 64 ? ~__mmask64(0) : (__mmask64(1) << count) - 1;
        const __m512i lengths = _mm512_sub_epi8(ends, beginnings);
        if (_mm512_mask_cmpgt_epu8_mask(numbers, lengths, _mm512_set1_epi8(16)))
            return {token(), block + blockBytes};

        const bool wide = _mm512_mask_cmpgt_epu8_mask(numbers, lengths, _mm512_set1_epi8(8));
        const int perVector = wide ? 4 : 8;
        const __m512i lanes = load(wide ? wideLaneOfByte : laneOfByte);
        const __m512i lastBytes = load(wide ? lastSixteenBytes : lastEightBytes);
        std::int64_t *out = batch.numbers.data() + batch.numberCount;
        for (int first = 0; first < count; first += perVector) {
            // Each number's last bytes, up to its terminator, in a lane.
            const __m512i lane = _mm512_add_epi8(lanes, _mm512_set1_epi8(char(first)));
            const __m512i byteIndex = _mm512_add_epi8(_mm512_permutexvar_epi8(lane, ends), lastBytes);
            const __mmask64 isDigit = _mm512_cmpge_epu8_mask(byteIndex, _mm512_permutexvar_epi8(lane, beginnings));
            const __m512i values = _mm512_maskz_sub_epi8(isDigit, _mm512_permutex2var_epi8(previous, byteIndex, bytes), zero);
            _mm512_storeu_si512(out + first, wide ? sixteenDigitValues(values) : eightDigitValues(values));
        }
        for (std::uint64_t rest = newlines; rest; rest &= rest - 1) {
            const std::uint64_t upToNewline = (rest & -rest) * 2 - 1; // wraps to all at the block's last byte
            batch.lineEnds[batch.lineCount++] = batch.numberCount + std::size_t(std::popcount(terminators & upToNewline));
        }
        batch.numberCount += std::size_t(count);

        inNumber = digits >> 63;
        if (inNumber)
            pendingStart = starts ? 63 - std::countl_zero(starts) - 64 : pendingStart - 64;
        previous = bytes;
    }
    return {token(), token()};
}

} // namespace
#endif

Reader reader()
{
#if defined(QUORB_WIDE_READ)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi")
        && __builtin_cpu_supports("avx512vbmi2"))
        return readBlocks;
#endif
    return nullptr;
}

} // namespace wideRead
