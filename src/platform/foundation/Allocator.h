#pragma once

namespace platform {

// How the process's heap gives memory back. A phone reclaims a closed screen's memory; a desktop
// heap keeps what it once held unless asked.
class Allocator {
public:
    // Blocks of 128 KiB and more (decoded pictures, paint buffers) are mapped apart and go back
    // to the system when freed. glibc's default threshold climbs with every such block freed, and
    // then they fill the heap and leave it fragmented as screens come and go.
    static void configure();
    // Hands the heap's free pages back to the system a second after the last call, on the main
    // thread: called as screens go, it runs once the app has settled.
    static void releaseFreeSoon();
};

} // namespace platform
