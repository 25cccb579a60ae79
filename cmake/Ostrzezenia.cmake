# Warnings, fatal, for the project's own code; the hardening a distribution's own builds
# get; the sanitizers and the fuzzers' instrumentation when asked for; what a Windows
# build is compiled and linked as.
if(MSVC)
  add_compile_options(/W4 /WX)
else()
  add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror)
endif()

if(NOT WIN32 AND NOT BUDZIK_SANITYZERY AND NOT BUDZIK_WATKI AND NOT BUDZIK_FUZZ)
  # The hardening a distribution's own builds get.
  add_compile_options(-fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro,-z,now)
endif()

if(BUDZIK_SANITYZERY)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(BUDZIK_WATKI)
  # Where the writer's thread and the flow meet: every access to what they share.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(BUDZIK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(WIN32)
  add_compile_definitions(_WIN32_WINNT=0x0A00 WIN32_LEAN_AND_MEAN NOMINMAX)
  # One file that runs on any Windows machine, without the compiler's DLLs; no link
  # time in its header.
  add_link_options(-static -Wl,--no-insert-timestamp)
endif()
