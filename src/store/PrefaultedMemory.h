#pragma once

#include <cstddef>

// The memory of pugixml's documents, taken from the system in chunks whose
// pages are mapped in one go (MAP_POPULATE) rather than one fault at a time:
// first touches of fresh pages are most of what building the tree of a large
// file costs. Blocks are carved from a chunk by a bump pointer; a chunk is
// given back to the system when its last block is freed, so that a program
// that loads the file again and again all day keeps only what it uses.
//
// Installed for pugixml before main; thread-safe.
namespace PrefaultedMemory {

// The next chunk is made large enough for this many bytes: the loader calls
// it before it reads a file, with what the file and its tree will take.
void Expect(std::size_t bytes);

// Gives back the part of the current chunk no block has used yet, but for a
// little room for what comes next: Expect asks for what the largest files
// take, and a page mapped in advance stays resident until it is unmapped.
void Trim();

// Bytes mapped at the moment, for tests.
std::size_t MappedBytes();

} // namespace PrefaultedMemory
