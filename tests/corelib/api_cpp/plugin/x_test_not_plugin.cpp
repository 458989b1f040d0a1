// A shared library without the plug-in interface: the loader must pass it by.
extern "C" int qav_test_not_plugin_value() { return 7; }
