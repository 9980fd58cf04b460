// Preloaded into the sanitized program on Wayland: dlclose() keeps every
// library mapped. Mesa's software driver, which Qt loads to draw the window's
// frame and unloads at exit, holds heap memory through its own globals; once
// it is unmapped LeakSanitizer no longer sees those pointers and reports the
// memory as leaked from an "<unknown module>", which no suppression can name.
// Kept mapped, the driver's memory is reachable, as it really is.
extern "C" int dlclose(void* handle) {
    (void)handle;
    return 0;
}
