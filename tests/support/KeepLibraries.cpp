#ifdef __SANITIZE_ADDRESS__
// The graphics driver holds its memory in globals. Were it unloaded with the last window, the search for leaks at the
// end of a test would find all of that ownerless.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
