// The graphics driver keeps some memory in its statics, which the leak checker counts as lost once closing the display
// has unloaded the driver. So under the sanitizer, libraries stay loaded.
#if __has_feature(address_sanitizer)
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
#endif
