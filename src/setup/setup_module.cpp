// Placeholder so the setup library has a translation unit until its first source lands.
namespace setup_module_anchor { [[maybe_unused]] static int unused = 0; }
