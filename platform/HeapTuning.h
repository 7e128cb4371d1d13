#pragma once

// Keeps freed heap memory in the process for reuse. Refilling a report table
// of several full-memory loggers frees and allocates some hundred megabytes of
// small blocks; returned to the system, each refill faults those pages in again.
void KeepFreedHeapMemory();
