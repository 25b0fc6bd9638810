/* The resources' file contents lie in a section of their own, before the
   program's other read-only data: their trees of names, which every lookup of
   a resource path walks, are then packed together there instead of sitting
   between the contents. Added to GNU ld's default script (INSERT). */
SECTIONS
{
  .rodata.resources : { *(.rodata._ZL16qt_resource_data) }
}
INSERT AFTER .rodata;
