#include "platform/HeapTuning.h"

#include <malloc.h>

void KeepFreedHeapMemory()
{
    // Free memory at the top of the heap is returned above 256 MiB only, and
    // blocks up to 32 MiB (sample and curve lists) come from the heap, not from
    // mappings of their own.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
}
