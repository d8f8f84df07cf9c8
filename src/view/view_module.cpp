// Placeholder so the view library has a translation unit until its first source lands.
namespace view_module_anchor { [[maybe_unused]] static int unused = 0; }
