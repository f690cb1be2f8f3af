// Settings for the address sanitizer, read by every program of a sanitized build before its first
// line runs, and by the programs they start. Anything set in ASAN_OPTIONS still wins.

#if defined(__SANITIZE_ADDRESS__)

/// The sanitizer follows the thread-local blocks that the C library hands out to libraries loaded
/// later, such as the GL driver's. With this C library it can read a stale entry of that list at
/// exit and crash in the search for leaks, after every test has passed. Our own thread-local
/// variables live in the program's static block, which the search still reads.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
