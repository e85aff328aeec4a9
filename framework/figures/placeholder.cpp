// Replaced by the first figure routine.
