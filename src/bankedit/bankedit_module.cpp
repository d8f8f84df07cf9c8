// Placeholder so the bankedit library has a translation unit until its first source lands.
namespace bankedit_module_anchor { [[maybe_unused]] static int unused = 0; }
