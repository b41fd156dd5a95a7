# One fuzz run of the test suite: the target goes over its seed corpus and then a fixed number
# of generated inputs from a fixed seed. It starts from an empty work folder each time, so runs
# repeat input for input (except in the targets of local files: atomic writes name their
# temporary files by process, time and a random token) and the seed corpus in the source tree
# is never written to.
#   cmake -DFUZZER=<program> -DCORPUS=<seed folder> -DWORK=<scratch folder> -DRUNS=<count>
#         -P RunFuzz.cmake
foreach(var FUZZER CORPUS WORK RUNS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzz.cmake: -D${var}=... is missing")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${CORPUS})
  message(FATAL_ERROR "RunFuzz.cmake: no seed corpus at ${CORPUS}")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/scratch)
# The targets of local files write a few files per input, and an atomic write's flush to disk
# takes milliseconds: their data folder goes to memory where the system offers it, at a path
# that is the same every run (paths reach the fuzzer through the compared texts).
set(data ${WORK}/data)
if(IS_DIRECTORY /dev/shm)
  string(MD5 key ${WORK})
  set(data /dev/shm/pitch-fuzz-${key})
endif()
file(REMOVE_RECURSE ${data})
# Address randomisation off where the system allows it: compared pointers feed the fuzzer too.
cmake_host_system_information(RESULT arch QUERY OS_PLATFORM)
set(fixed_layout setarch ${arch} -R)
execute_process(COMMAND ${fixed_layout} true RESULT_VARIABLE setarch_result OUTPUT_QUIET ERROR_QUIET)
if(NOT setarch_result EQUAL 0)
  set(fixed_layout)
endif()
# -close_fd_mask=2: the decoders log every rejected input; libFuzzer and the sanitizers still
# report on their own copy of stderr. No -max_len (the fuzzer's guess from the seeds, at least
# 4096 bytes): given, it makes libFuzzer 14 vary from run to run. -reload=0: no timed rereads.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PITCH_FUZZ_DATA_DIR=${data}
          ${fixed_layout} ${FUZZER} -seed=1 -runs=${RUNS} -reload=0 -close_fd_mask=2
          -artifact_prefix=${WORK}/ ${WORK}/corpus ${CORPUS}
  WORKING_DIRECTORY ${WORK}/scratch
  RESULT_VARIABLE result)
file(REMOVE_RECURSE ${data})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the failing input is kept in ${WORK}/")
endif()
