#pragma once
// The heap set up for how this program allocates: loads of many small objects (feeds,
// their nutrients, horses, the texts of their files) that reach tens or hundreds of
// megabytes within a second of the start. What such a load mostly waits for is the
// kernel handing out fresh pages, one fault per 4 KB page on first touch; in the kernel's
// transparent large pages it meets one fault per 2 MB instead.
//
// PrepareProcessHeap() is called first thing in main(), before much is allocated:
// - the main heap grows in large steps, and the step it takes now is marked for large
//   pages (the kernel backs it lazily: nothing is resident before it is touched);
// - blocks up to 32 MB come from that heap, so that file texts and tables get large pages
//   too, instead of a fresh small-page mapping each;
// - free memory at the top of the heap goes back to the system only above the step size.
// Where the kernel offers no large pages (or a memory checker replaces the allocator) the
// heap is left as it is. It returns whether the heap was marked.

namespace havrion {

bool PrepareProcessHeap();

}  // namespace havrion
