// Stand-ins for the Node functions that the LiveKit client core imports.
// The library only calls them from its Node entry point, which this app
// never runs; reaching one is a fault, so each stops the process.
#include <cstdio>
#include <cstdlib>

namespace {

// Each Node function below ends here. Being noreturn, it spares them from inventing a status or a
// result. The name is printed as given, so each stub must pass its own.
[[noreturn]] void unreachable(const char* name)
{
    // The standard error stream is unbuffered by default, so the message is out before the abort,
    // which need not flush open streams.
    std::fprintf(stderr, "kirun: the media room library called %s\n", name);
    // abort raises SIGABRT and runs neither destructors nor atexit handlers, so a core dump can
    // still show the stack of the offending call.
    std::abort();
}

} // namespace

extern "C" {

// Called by the room code so the linker keeps this library.
int kirun_napi_stub_present()
{
    // The value carries nothing; the reference to this symbol is what counts, because a linker
    // takes an object out of a static archive only when it resolves a name still undefined.
    return 1;
}

// C linkage leaves the names unmangled and the linker compares names alone, so these definitions
// meet the library's references without repeating Node's parameters or return type. Including
// Node's own header here would make the declarations conflict.
void napi_add_env_cleanup_hook()
{
    unreachable("napi_add_env_cleanup_hook");
}
void napi_call_function()
{
    unreachable("napi_call_function");
}
void napi_call_threadsafe_function()
{
    unreachable("napi_call_threadsafe_function");
}
void napi_coerce_to_string()
{
    unreachable("napi_coerce_to_string");
}
void napi_create_arraybuffer()
{
    unreachable("napi_create_arraybuffer");
}
void napi_create_bigint_words()
{
    unreachable("napi_create_bigint_words");
}
void napi_create_error()
{
    unreachable("napi_create_error");
}
void napi_create_external_arraybuffer()
{
    unreachable("napi_create_external_arraybuffer");
}
void napi_create_function()
{
    unreachable("napi_create_function");
}
void napi_create_object()
{
    unreachable("napi_create_object");
}
void napi_create_promise()
{
    unreachable("napi_create_promise");
}
void napi_create_reference()
{
    unreachable("napi_create_reference");
}
void napi_create_string_utf8()
{
    unreachable("napi_create_string_utf8");
}
void napi_create_threadsafe_function()
{
    unreachable("napi_create_threadsafe_function");
}
void napi_create_typedarray()
{
    unreachable("napi_create_typedarray");
}
void napi_define_class()
{
    unreachable("napi_define_class");
}
void napi_delete_reference()
{
    unreachable("napi_delete_reference");
}
void napi_fatal_exception()
{
    unreachable("napi_fatal_exception");
}
void napi_get_and_clear_last_exception()
{
    unreachable("napi_get_and_clear_last_exception");
}
void napi_get_cb_info()
{
    unreachable("napi_get_cb_info");
}
void napi_get_global()
{
    unreachable("napi_get_global");
}
void napi_get_named_property()
{
    unreachable("napi_get_named_property");
}
void napi_get_prototype()
{
    unreachable("napi_get_prototype");
}
void napi_get_reference_value()
{
    unreachable("napi_get_reference_value");
}
void napi_get_typedarray_info()
{
    unreachable("napi_get_typedarray_info");
}
// Node's version hands its result back through a pointer argument. A stub that simply returned
// would leave the caller reading a variable nobody had set, far from the cause.
void napi_get_undefined()
{
    unreachable("napi_get_undefined");
}
void napi_get_value_bigint_words()
{
    unreachable("napi_get_value_bigint_words");
}
void napi_get_value_bool()
{
    unreachable("napi_get_value_bool");
}
void napi_get_value_string_utf8()
{
    unreachable("napi_get_value_string_utf8");
}
void napi_get_value_uint32()
{
    unreachable("napi_get_value_uint32");
}
void napi_is_error()
{
    unreachable("napi_is_error");
}
void napi_is_exception_pending()
{
    unreachable("napi_is_exception_pending");
}
void napi_reference_unref()
{
    unreachable("napi_reference_unref");
}
void napi_reject_deferred()
{
    unreachable("napi_reject_deferred");
}
void napi_release_threadsafe_function()
{
    unreachable("napi_release_threadsafe_function");
}
void napi_remove_env_cleanup_hook()
{
    unreachable("napi_remove_env_cleanup_hook");
}
void napi_resolve_deferred()
{
    unreachable("napi_resolve_deferred");
}
void napi_set_named_property()
{
    unreachable("napi_set_named_property");
}
void napi_strict_equals()
{
    unreachable("napi_strict_equals");
}
// In Node this returns with an exception left pending for the script; here the process ends, so no
// C++ catch block sees it.
void napi_throw()
{
    unreachable("napi_throw");
}
void napi_throw_error()
{
    unreachable("napi_throw_error");
}
void napi_typeof()
{
    unreachable("napi_typeof");
}
void napi_unref_threadsafe_function()
{
    unreachable("napi_unref_threadsafe_function");
}
void napi_unwrap()
{
    unreachable("napi_unwrap");
}
void napi_wrap()
{
    unreachable("napi_wrap");
}

} // extern "C"
