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

namespace havrion {

void KeepHeapForReuse();

}  // namespace havrion
