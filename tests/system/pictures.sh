# Sourced by the system tests that compare what the window shows: captures of the window ($window)
# kept in the folder given as the argument. Usage: source pictures.sh WORK_DIR

work=$1
mkdir -p "$work"

# capture NAME: the window as it shows now, as NAME.
capture() { import -window "$window" "$work/$1.png"; }

# same_picture A B: the two captures are the same, pixel for pixel.
same_picture() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>/dev/null; }

# recapture NAME: captures the window again as NAME and tells whether it shows what it showed.
recapture() {
    mv "$work/$1.png" "$work/$1-previous.png"
    capture "$1"
    same_picture "$1" "$1-previous"
}

# settled_capture NAME: captures the window as NAME once two captures in a row are the same.
settled_capture() {
    capture "$1"
    wait_until 5 recapture "$1"
}
