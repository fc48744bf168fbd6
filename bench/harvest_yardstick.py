"""The Python yardstick of the start-up benchmark (start_bench.sh): the
program's discovery and harvest of the first board, done with the standard
library. urllib sends every request on a new connection, with the cookies of
one jar; each page is decoded, its matches found with re.findall, and titles,
links and the last-page number cut out with the program's own markers.

    python3 harvest_yardstick.py HOST:PORT
"""

import http.cookiejar
import re
import sys
import urllib.request


def between(text, left, right):
    """The text between `left` (found ignoring case) and the `right` after it."""
    lower = text.lower()
    start = lower.find(left.lower())
    if start < 0:
        return ""
    start += len(left)
    end = lower.find(right.lower(), start)
    return "" if end < 0 else text[start:end]


def to_integer(text):
    digits = re.match(r"\s*([+-]?\d+)", text)
    return int(digits.group(1)) if digits else 0


def main():
    host = sys.argv[1]
    opener = urllib.request.build_opener(
        urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))

    def page_text(address):
        try:
            with opener.open(address) as response:
                return response.read().decode("utf-8", "replace")
        except OSError:
            return ""

    home = page_text(f"http://{host}/")
    boards = []
    for found in re.finditer(r"<h2><a(.*?)</a>", home, re.I | re.M):
        heading = found.group(0)  # the whole match, as the program reads it
        name = between(heading, '">', "</a>")
        identifier = between(heading, "forum-", "-1.html")
        if name and identifier:
            boards.append((name, identifier))
    board = boards[0][1] if boards else ""

    titles, links = [], []
    page, last_page = 0, 0
    while True:
        page += 1
        text = page_text(f"http://{host}/forum-{board}-{page}.html")
        for match in re.findall(r">(.*?)</a>", text, re.I | re.M):
            match = ">" + match + "</a>"
            title = between(match, 'class="xst" >', "</a>")
            if title:
                titles.append(title)
                links.append(host + "/" + between(match, '<a href="', '"'))
        last_page = to_integer(between(text, ' class="last">...', "</a>"))
        if page >= last_page:
            break
    print(f"{len(titles)} titles")


if __name__ == "__main__":
    main()
