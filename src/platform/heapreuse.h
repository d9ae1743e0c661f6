#pragma once
// The program reads many files one after the other (stables, horses, feed lists), each into
// a tree or objects of some megabytes that are freed again. By default the C library gives
// the top of its heap back to the system as soon as more than 128 KB of it is free, and maps
// every block from 128 KB on afresh: each next file then meets the kernel again, one page
// fault for every 4 KB it touches. KeepHeapForReuse() sets the heap up in the state the C
// library itself moves to once a large block has been freed (blocks up to 32 MB come from
// the heap, and up to 64 MB of free heap is kept): freed memory is reused by the next file
// instead of being returned and faulted in again. Nothing is reserved or touched by it; the
// peak memory stays what the program used at most.
//
// FaultInHeap(bytes) is for a reader about to build that many bytes of small objects: the
// heap memory they will take is faulted in with one call to the kernel (a block of that size
// is taken, populated and freed again, and the heap keeps it for the objects that follow)
// instead of one page fault per 4 KB as they are made. The heap keeps that memory, so only a
// size larger than any before is faulted in again. It does nothing unless KeepHeapForReuse()
// set the heap up (else the block would be mapped and unmapped on its own), for sizes outside
// 256 KB to 16 MB, where the kernel cannot populate memory in advance, and under a memory
// checker.

#include <cstddef>

namespace havrion {

void KeepHeapForReuse();
void FaultInHeap(std::size_t bytes);

}  // namespace havrion
