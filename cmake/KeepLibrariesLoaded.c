/* KeepLibrariesLoaded.c
 * Linked into every executable of the checked build only. It stands in for
 * dlclose, so that shared libraries stay loaded until the process exits: the
 * GL driver unloads itself at exit, and what it keeps allocated would then be
 * reported by LeakSanitizer as leaked from an unknown module. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
