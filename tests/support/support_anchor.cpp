// harness anchor
namespace support_anchor { [[maybe_unused]] static int unused = 0; }
