// fontconfig 2.14 loses a few bytes while parsing its configuration, once per process; the leak
// checker of sanitizer builds would fail every test program that loads fonts for it. D-Bus, which
// SDL's X11 video brings up for the window tests, keeps a connection buffer until exit the same way.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
