// Caches that fontconfig (under Pango) and D-Bus (under SDL's X11 video) keep for the life of the
// process are reported as leaks at exit; they are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
