"""Contact sheets, for judging many pictures at a glance."""

from pathlib import Path

from PIL import Image, ImageDraw


def contact_sheet(paths, target, columns=4, background="#3b4259"):
    """Lay the pictures out in a grid, each under its file's name."""
    pictures = [Image.open(path).convert("RGBA") for path in paths]
    width = max(picture.width for picture in pictures) + 2
    height = max(picture.height for picture in pictures) + 2
    rows = -(-len(pictures) // columns)
    sheet = Image.new("RGBA", (width * columns, height * rows), background)
    pen = ImageDraw.Draw(sheet)
    for index, (path, picture) in enumerate(zip(paths, pictures)):
        x, y = index % columns * width, index // columns * height
        sheet.alpha_composite(picture, (x + 1, y + 1))
        pen.rectangle((x, y, x + width, y + height), outline="#14161f")
        pen.text((x + 5, y + 4), Path(path).stem, fill="white")
    sheet.convert("RGB").save(target)
