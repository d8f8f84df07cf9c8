// Placeholder so the platform library has a translation unit until its first source lands.
namespace platform_module_anchor { [[maybe_unused]] static int unused = 0; }
