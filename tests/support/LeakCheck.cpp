#ifdef __SANITIZE_ADDRESS__
// The graphics driver holds its memory in globals. Were it unloaded with the last window, the search for leaks at the
// end of a test would find all of that ownerless.
extern "C" int dlclose(void*) {
    return 0;
}

// The sanitizer sometimes misjudges the size of that driver's thread-local storage, and then crashes searching it.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier): the sanitizer's own name
    return "intercept_tls_get_addr=0";
}
#endif
