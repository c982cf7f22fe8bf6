# BREVAN_SANITIZE: AddressSanitizer + UndefinedBehaviorSanitizer over every target of the tree, with
# the coverage that libFuzzer needs (clang only; scripts/test --sanitize configures it). Qt and the
# other system libraries stay uninstrumented.
option(BREVAN_SANITIZE "Build with ASan, UBSan and fuzzing coverage (clang)" OFF)

if(BREVAN_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BREVAN_SANITIZE needs clang (libFuzzer); configure with CXX=clang++-14")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()
