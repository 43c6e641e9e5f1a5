/* SanitizerDefaults.c
 * Linked into every executable of the checked build only: AddressSanitizer's
 * defaults for our programs and tests.
 *
 * Debian's GCC 12 AddressSanitizer records each thread's dynamic TLS blocks
 * by intercepting __tls_get_addr. A block that malloc placed 16 bytes past a
 * page boundary (about one in 256) it takes for glibc 2.19's own layout: it
 * reads a start and a size from the 16 bytes before the block, which are the
 * allocator's chunk header, and LeakSanitizer's tracer then crashes scanning
 * that range at exit ("Tracer caught signal 11"). Without the interception
 * such blocks are found the ordinary way, through each thread's DTV, so no
 * reachable memory is missed and leaks are still reported. */
const char* __asan_default_options(void);
const char* __asan_default_options(void) {
    return "intercept_tls_get_addr=0";
}
