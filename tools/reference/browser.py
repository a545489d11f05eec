"""Opens every page of the reference in headless Chromium (through Selenium and
chromedriver) and fails on a missing image, an audio element that does not
load, a broken or outside link, or a line on the console at error level.
Saves a screenshot of the index.

    browser.py --site DIR --screenshot FILE.png
"""

import argparse
import os
import sys
import time
import urllib.parse
import urllib.request

AUDIO_WAIT = 15.0  # seconds an audio element may take to load its metadata


def make_driver():
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    opts = webdriver.ChromeOptions()
    opts.binary_location = "/usr/bin/chromium"
    opts.add_argument("--headless=new")
    if os.geteuid() == 0:
        opts.add_argument("--no-sandbox")  # Chromium refuses to run as root otherwise
    opts.add_argument("--disable-gpu")
    opts.add_argument("--disable-dev-shm-usage")  # a small /dev/shm in containers
    opts.add_argument("--window-size=1200,1600")
    opts.add_argument("--allow-file-access-from-files")
    opts.add_argument("--autoplay-policy=no-user-gesture-required")
    opts.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opts)


def file_of(url):
    parts = urllib.parse.urlsplit(url)
    return urllib.request.url2pathname(parts.path)


def check_page(driver, url, site_root):
    """Problems of one page, and the site pages it links to."""
    problems = []
    driver.get(url)
    missing = driver.execute_script(
        "return Array.from(document.images).filter(i => !(i.complete && i.naturalWidth > 0))"
        ".map(i => i.getAttribute('src'));")
    problems += ["missing image %s" % src for src in missing]
    count = driver.execute_script("return document.querySelectorAll('audio').length;")
    deadline = time.time() + AUDIO_WAIT
    while True:
        states = driver.execute_script(
            "return Array.from(document.querySelectorAll('audio')).map(a => "
            "[a.getAttribute('src'), a.readyState, a.error ? a.error.code : 0, a.duration]);")
        pending = [s for s in states if s[1] < 1 and s[2] == 0]
        if not pending or time.time() > deadline:
            break
        time.sleep(0.1)
    for src, ready, err, duration in states:
        if err:
            problems.append("audio %s does not load (media error %d)" % (src, err))
        elif ready < 1:
            problems.append("audio %s did not load within %.0f s" % (src, AUDIO_WAIT))
        elif not duration or duration != duration or duration <= 0:
            problems.append("audio %s has no duration" % src)
    links = driver.execute_script(
        "return Array.from(document.querySelectorAll('a[href], link[href]'))"
        ".map(a => [a.getAttribute('href'), a.href]);")
    pages = []
    for raw, resolved in links:
        if not resolved.startswith("file:"):
            problems.append("link %s leaves the site (it must work offline)" % raw)
            continue
        path = file_of(resolved)
        if not os.path.exists(path):
            problems.append("broken link %s" % raw)
            continue
        if not os.path.realpath(path).startswith(site_root):
            problems.append("link %s leaves the site folder" % raw)
            continue
        frag = urllib.parse.urlsplit(resolved).fragment
        if frag and path == file_of(url):
            if not driver.execute_script("return !!document.getElementById(arguments[0]);", frag):
                problems.append("link %s names no anchor of the page" % raw)
        if path.endswith(".html"):
            pages.append(urllib.parse.urlunsplit(urllib.parse.urlsplit(resolved)._replace(fragment="")))
    for entry in driver.get_log("browser"):
        if entry.get("level") == "SEVERE":
            problems.append("console: %s" % entry.get("message"))
    return problems, pages, count


def main(argv):
    ap = argparse.ArgumentParser(description="checks the reference in headless Chromium")
    ap.add_argument("--site", required=True)
    ap.add_argument("--screenshot", required=True)
    a = ap.parse_args(argv)
    root = os.path.realpath(a.site)
    index = os.path.join(root, "index.html")
    if not os.path.exists(index):
        print("no %s" % index, file=sys.stderr)
        return 1
    driver = make_driver()
    failures = 0
    try:
        start = "file://" + urllib.request.pathname2url(index)
        todo, seen, audio = [start], {start}, 0
        while todo:
            url = todo.pop(0)
            problems, pages, count = check_page(driver, url, root)
            audio += count
            name = os.path.relpath(file_of(url), root)
            for p in problems:
                print("%s: %s" % (name, p), file=sys.stderr)
            failures += len(problems)
            for p in pages:
                if p not in seen:
                    seen.add(p)
                    todo.append(p)
        # every page of the site must be reachable from the index
        reached = {os.path.realpath(file_of(u)) for u in seen}
        for folder, _, files in os.walk(root):
            for f in sorted(files):
                path = os.path.realpath(os.path.join(folder, f))
                if f.endswith(".html") and path not in reached:
                    print("%s: no link leads to it from the index" % os.path.relpath(path, root),
                          file=sys.stderr)
                    failures += 1
        driver.get(start)
        # the whole index in one picture: the window as tall as the page
        height = driver.execute_script("return document.documentElement.scrollHeight;")
        driver.set_window_size(1200, min(max(int(height) + 200, 800), 8000))
        os.makedirs(os.path.dirname(os.path.abspath(a.screenshot)), exist_ok=True)
        driver.save_screenshot(a.screenshot)
    finally:
        driver.quit()
    print("%d page(s), %d audio element(s) checked in Chromium; screenshot of the index: %s"
          % (len(seen), audio, os.path.abspath(a.screenshot)))
    if failures:
        print("%d problem(s) in the reference" % failures, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
