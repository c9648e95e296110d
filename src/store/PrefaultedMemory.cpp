#include "PrefaultedMemory.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <pugixml.hpp>
#include <sys/mman.h>

namespace {

// A small chunk costs a few dozen page faults at most: enough for the day
// copies and small files, and no waste when no larger load is expected.
constexpr std::size_t kSmallChunk = std::size_t{256} << 10;
constexpr std::size_t kAlign = 16;

struct Chunk
{
    std::size_t size; // of the mapping
    std::size_t used; // from the start of the mapping
    std::size_t live; // blocks not yet freed
};

// Every block starts with the chunk it came from, aligned as malloc aligns.
struct alignas(kAlign) Header
{
    Chunk* chunk;
};

std::mutex g_mutex;
Chunk* g_current = nullptr;
std::size_t g_expected = 0;
std::size_t g_mapped = 0;

std::size_t RoundUp(std::size_t value, std::size_t to)
{
    return (value + to - 1) / to * to;
}

Chunk* MapChunk(std::size_t size)
{
    void* const mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* chunk = new (mapped) Chunk{size, RoundUp(sizeof(Chunk), kAlign), 0};
    g_mapped += size;
    return chunk;
}

void UnmapChunk(Chunk* chunk)
{
    g_mapped -= chunk->size;
    ::munmap(chunk, chunk->size);
}

void* Allocate(std::size_t size)
{
    const std::size_t block = RoundUp(sizeof(Header) + size, kAlign);
    const std::lock_guard lock(g_mutex);
    if (!g_current || g_current->size - g_current->used < block) {
        const std::size_t wanted =
            std::max({kSmallChunk, g_expected, block + sizeof(Chunk) + kAlign});
        g_expected = 0;
        Chunk* const fresh = MapChunk(RoundUp(wanted, kSmallChunk));
        if (!fresh)
            return nullptr;
        // The chunk given up goes once its last block does.
        if (g_current && g_current->live == 0)
            UnmapChunk(g_current);
        g_current = fresh;
    }
    auto* header = reinterpret_cast<Header*>(reinterpret_cast<char*>(g_current) + g_current->used);
    header->chunk = g_current;
    g_current->used += block;
    ++g_current->live;
    return header + 1;
}

void Deallocate(void* pointer)
{
    if (!pointer)
        return;
    Chunk* const chunk = (static_cast<Header*>(pointer) - 1)->chunk;
    const std::lock_guard lock(g_mutex);
    if (--chunk->live > 0)
        return;
    if (chunk == g_current) {
        // Empty again: its pages, faulted in already, serve the next blocks.
        chunk->used = RoundUp(sizeof(Chunk), kAlign);
        return;
    }
    UnmapChunk(chunk);
}

// Before main, so that pugixml never frees here what it took elsewhere.
const bool g_installed = [] {
    pugi::set_memory_management_functions(Allocate, Deallocate);
    return true;
}();

} // namespace

namespace PrefaultedMemory {

void Expect(std::size_t bytes)
{
    const std::lock_guard lock(g_mutex);
    g_expected = bytes;
    // The current chunk, if it cannot take it, goes when its blocks do.
    if (g_current && g_current->live == 0 && g_current->size - g_current->used < bytes) {
        UnmapChunk(g_current);
        g_current = nullptr;
    }
}

void Trim()
{
    // Room for a few of pugixml's pages: the day a punch changes.
    constexpr std::size_t kRoom = std::size_t{128} << 10;
    const std::lock_guard lock(g_mutex);
    g_expected = 0;
    if (!g_current)
        return;
    const std::size_t keep = RoundUp(g_current->used + kRoom, std::size_t{4096});
    if (keep >= g_current->size)
        return;
    ::munmap(reinterpret_cast<char*>(g_current) + keep, g_current->size - keep);
    g_mapped -= g_current->size - keep;
    g_current->size = keep;
}

std::size_t MappedBytes()
{
    const std::lock_guard lock(g_mutex);
    return g_mapped;
}

} // namespace PrefaultedMemory
