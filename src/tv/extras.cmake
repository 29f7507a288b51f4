target_sources(tv PRIVATE
  calculator_engine.cpp
  directory_listing.cpp
  help_file.cpp
  help_source.cpp
  history_lists.cpp
  memo_buffer.cpp
  shell_command.cpp
  terminal_buffer.cpp
  wildcard.cpp
)
