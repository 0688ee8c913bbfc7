#include <gtest/gtest.h>

// The graphics driver keeps some memory in its statics, which the leak checker counts as lost once closing the display
// has unloaded the driver. So under the sanitizer, libraries stay loaded in every test program: the engine's drawing
// tests and the kit's, whose films and pictures open and close a display of their own.
#if __has_feature(address_sanitizer)
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
