// Linked into sanitized builds. A leak can be traced to a library, and suppressed, only while that library is loaded,
// and OpenGL unloads its driver before the leak check runs.
extern "C" int dlclose(void*)
{
    return 0;
}
