"""Content baker of Little Shapes: turns the sources under tools/ into the files under assets/."""
