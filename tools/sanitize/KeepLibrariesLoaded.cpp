// Linked into every program of the sanitizer build (cmake -DZORBEL_SANITIZE=ON), and into nothing else.
//
// The GL driver unloads its own module when a context ends (Mesa's swrast_dri.so goes at eglTerminate).
// The caches its globals pointed at then look leaked, because the leak checker can no longer read those
// globals, and their allocation stacks point into a module that is gone, so no suppression can name them.
// Never unloading a library keeps the globals readable: a program's own dlclose comes before libc's for
// every library it loads.

extern "C" int dlclose(void*) {
    return 0;
}
