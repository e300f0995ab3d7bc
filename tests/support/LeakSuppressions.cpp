// fontconfig 2.14 loses a few bytes while parsing its configuration, once per process; the leak
// checker of sanitizer builds would fail every test program that loads fonts for it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
