# The LiveKit client core's protocol, compiled with the system's protoc for
# the lite runtime: the room only encodes and decodes messages, and the full
# runtime registers every message's descriptor as the program starts (1.7 MiB
# and some milliseconds before the first frame, for a call that may never
# come). The files are copied with the option added; the originals stay as
# the library ships them.

# kirun_livekit_lite_protocol(<protocol dir> <sources var>): generates the
# C++ of every .proto in <protocol dir> under the current binary folder's
# proto/ and sets <sources var> to the generated .pb.cc and .pb.h files.
function(kirun_livekit_lite_protocol protocol_dir sources_var)
  file(GLOB protos CONFIGURE_DEPENDS "${protocol_dir}/*.proto")
  set(proto_lite "${CMAKE_CURRENT_BINARY_DIR}/proto-lite")
  set(proto_out "${CMAKE_CURRENT_BINARY_DIR}/proto")
  file(MAKE_DIRECTORY "${proto_lite}" "${proto_out}")
  set(sources)
  set(lite_protos)
  foreach(proto IN LISTS protos)
    get_filename_component(name "${proto}" NAME_WE)
    file(READ "${proto}" text)
    string(REGEX REPLACE "(\npackage [^;]*;)" "\\1\noption optimize_for = LITE_RUNTIME;" text "${text}")
    file(WRITE "${proto_lite}/${name}.proto.new" "${text}")
    file(COPY_FILE "${proto_lite}/${name}.proto.new" "${proto_lite}/${name}.proto" ONLY_IF_DIFFERENT)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${proto}")
    list(APPEND lite_protos "${proto_lite}/${name}.proto")
    list(APPEND sources "${proto_out}/${name}.pb.cc" "${proto_out}/${name}.pb.h")
  endforeach()
  add_custom_command(OUTPUT ${sources}
    COMMAND ${Protobuf_PROTOC_EXECUTABLE} --cpp_out=${proto_out} -I "${proto_lite}" ${lite_protos}
    DEPENDS ${lite_protos}
    COMMENT "Compiling the LiveKit protocol")
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
