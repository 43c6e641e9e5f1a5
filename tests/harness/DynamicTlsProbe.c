/* DynamicTlsProbe.c
 * A shared library with thread-local storage of its own: loaded with dlopen,
 * its block is dynamic TLS, which glibc allocates with malloc at first use. */
__thread char probeBlock[32];

char* touchProbeBlock(void);
char* touchProbeBlock(void) {
    probeBlock[0] = 1;
    return probeBlock;
}
