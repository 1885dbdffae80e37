# One warning list for every target of the project.
add_library(scrapheart_warnings INTERFACE)
target_compile_options(scrapheart_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough -Wformat=2)
if(SCRAPHEART_WERROR)
  target_compile_options(scrapheart_warnings INTERFACE -Werror)
endif()
