/* The resources' file contents lie in a section of their own, before the
   program's other read-only data: their trees of names, which every lookup of
   a resource path walks, are then packed together there instead of sitting
   between the contents. Added to GNU ld's default script (INSERT). */
SECTIONS
{
  .rodata.resources : { *(.rodata._ZL16qt_resource_data) }
}
INSERT AFTER .rodata;

/* What the QML modules' registrations read at start (each module's name, its
   types' names, the paths of its compiled documents, the classes' meta-object
   data) lies together, before the rest of the read-only data, rather than in
   small pieces beside each module's compiled documents and each class's
   code, each bringing their pages into memory. */
SECTIONS
{
  .rodata.registrations :
  {
    *qmltyperegistrations.cpp.o(.rodata .rodata.*)
    *qmlcache_loader.cpp.o(.rodata .rodata.*)
    *(.rodata.*qt_meta_stringdata_* .rodata.*qt_meta_data_*)
  }
}
INSERT BEFORE .rodata;
