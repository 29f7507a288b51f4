target_sources(tv PRIVATE
  cluster_layout.cpp
  filter_validator.cpp
  input_editor.cpp
  list_scroll.cpp
  message_box_plan.cpp
  scroll_range.cpp
  text_layout.cpp
  validator.cpp
)
